#pragma once

#include "base/Samples.h"
#include "base/Time.h"

#include <QString>

// Speech for the tone models (tone_models.py), which the real library runs and which hear one word per tone:
//
//     你 好 世 界 今 天 气 不 错 章 张 三 来 了 句 号 逗 问 嗯 我 们 吗 换 行 ， 。 hello world okay 3 5
//
// and <language>, which is heard as the code of the language in use. Their punctuation model puts ， after
// 界, 。 after 错 and 3, and ？ after 吗; the library then ends every text with 。 or ？.

namespace quillo::test {

/// 0.3 s of tone and 0.15 s of silence for each word. Spaces are skipped; an unknown word throws.
Samples toneSpeech(const QString& text);

Samples silence(Duration duration);

/// Sound of exactly this level, in which the tone models hear no word.
Samples buzz(float level, Duration duration);

Samples joined(std::initializer_list<Samples> pieces);

/// Writes speech as a 16-bit WAV file, resampled to the rate and the same on every channel.
void writeWav(const QString& path, SampleSpan samples, int sampleRate = speechSampleRate, int channels = 1);

/// A resources folder with the sealed tone models, for `Bundle::resourcesPath`. Shared, so leave it as it is.
QString toneResourcesPath();

/// The plain "recognizer.onnx", "tokens.txt" or "punctuation.onnx".
QString toneModelPath(const QString& name);

} // namespace quillo::test
