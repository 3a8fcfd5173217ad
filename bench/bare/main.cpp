// bare-library MODEL TOKENS: nothing but sherpa-onnx with a model loaded, to hold Quillo's size against.
// Prints a line when it is ready and stays until its input ends.

#include "speech/sherpa/SherpaApi.h"

#include <malloc.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3)
        return 1;
    const SherpaOnnxOfflineRecognizerConfig config{
        .sample_rate = 16000,
        .feature_dim = 80,
        .tokens = argv[2],
        .num_threads = 4,
        .provider = "cpu",
        .sense_voice = {.model = argv[1], .language = "auto", .use_itn = 1},
        .decoding_method = "greedy_search",
    };
    if (!SherpaOnnxCreateOfflineRecognizer(&config))
        return 1;
    // What loading left behind would flatter Quillo, which returns it too.
    malloc_trim(0);
    std::puts("ready");
    std::fflush(stdout);
    std::getchar();
}
