/*
 * Declares by hand the part of sherpa-onnx that turns samples into text and adds punctuation to
 * text. A filled configuration goes to a create call, which returns an opaque handle; a
 * recogniser's handle makes a stream, which takes the samples, is decoded and then yields a
 * result. Handles and results have their own destroy calls, and punctuated text has its own free
 * call. Since the library reads the configurations by byte position, the padding and the
 * assertions below matter as much as the named fields.
 */
#pragma once

// The few calls and fields of sherpa-onnx's C interface that Quillo uses; its package has no header.
// The layouts hold for `sherpaVersion` alone. Fields left at zero take the library's defaults.

#include <array>
#include <cstddef>
#include <cstdint>

namespace quillo {
inline constexpr const char* sherpaVersion = "1.13.4";
}

extern "C" {

struct SherpaOnnxOfflineRecognizer;
struct SherpaOnnxOfflineStream;
struct SherpaOnnxOfflinePunctuation;

struct SherpaOnnxOfflineRecognizerConfig {
    std::int32_t sample_rate;
    std::int32_t feature_dim;
    // The reserved arrays stand for fields that are not set here. They must be zeroed along with
    // the rest, so value-initialise the structure before filling it.
    std::array<std::byte, 96> reservedBeforeTokens;
    const char* tokens;
    std::int32_t num_threads;
    std::int32_t debug;
    const char* provider;
    std::array<std::byte, 32> reservedBeforeSenseVoice;
    struct {
        const char* model;
        const char* language;
        // Four bytes of padding follow, as the pointers align the inner structure to 8: it takes
        // 24 bytes, not 20.
        std::int32_t use_itn;
    } sense_voice;
    std::array<std::byte, 344> reservedBeforeDecodingMethod;
    const char* decoding_method;
    std::array<std::byte, 72> reservedAtEnd;
};
// The offsets add up on a 64-bit target: two 4-byte numbers and 96 reserved bytes put `tokens` at
// 104. Resizing one array moves every field after it, which these checks turn into a build error.
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, tokens) == 104);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, provider) == 120);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, sense_voice) == 160);
static_assert(offsetof(SherpaOnnxOfflineRecognizerConfig, decoding_method) == 528);
static_assert(sizeof(SherpaOnnxOfflineRecognizerConfig) == 608);

struct SherpaOnnxOfflinePunctuationConfig {
    const char* ct_transformer;
    std::int32_t num_threads;
    std::int32_t debug;
    const char* provider;
};
static_assert(offsetof(SherpaOnnxOfflinePunctuationConfig, provider) == 16);
static_assert(sizeof(SherpaOnnxOfflinePunctuationConfig) == 24);

/// Only the beginning of it: the library allocates and frees the whole.
struct SherpaOnnxOfflineRecognizerResult {
    const char* text;
};

const char* SherpaOnnxGetVersionStr();

const SherpaOnnxOfflineRecognizer*
SherpaOnnxCreateOfflineRecognizer(const SherpaOnnxOfflineRecognizerConfig*);
void SherpaOnnxDestroyOfflineRecognizer(const SherpaOnnxOfflineRecognizer*);

const SherpaOnnxOfflineStream* SherpaOnnxCreateOfflineStream(const SherpaOnnxOfflineRecognizer*);
void SherpaOnnxDestroyOfflineStream(const SherpaOnnxOfflineStream*);
void SherpaOnnxAcceptWaveformOffline(const SherpaOnnxOfflineStream*, std::int32_t sampleRate,
                                     const float* samples, std::int32_t count);
void SherpaOnnxDecodeOfflineStream(const SherpaOnnxOfflineRecognizer*, const SherpaOnnxOfflineStream*);

const SherpaOnnxOfflineRecognizerResult* SherpaOnnxGetOfflineStreamResult(const SherpaOnnxOfflineStream*);
void SherpaOnnxDestroyOfflineRecognizerResult(const SherpaOnnxOfflineRecognizerResult*);

const SherpaOnnxOfflinePunctuation*
SherpaOnnxCreateOfflinePunctuation(const SherpaOnnxOfflinePunctuationConfig*);
void SherpaOnnxDestroyOfflinePunctuation(const SherpaOnnxOfflinePunctuation*);

const char* SherpaOfflinePunctuationAddPunct(const SherpaOnnxOfflinePunctuation*, const char* text);
void SherpaOfflinePunctuationFreeText(const char*);

} // extern "C"
