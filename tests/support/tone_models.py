"""Writes tiny real ONNX models that hear one token per tone, for the tests and benchmarks.

recognizer.onnx and tokens.txt   a recogniser with the inputs, output and metadata of SenseVoice
punctuation.onnx                 a punctuation model with those of CT-Transformer
tones.txt                        each word with the frequency at which it is heard
"""

import argparse
import math
from pathlib import Path

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

# A leading ▁ is the recogniser's way to write a space. ToneSpeech.h lists these for the tests' authors.
WORDS = [*"你好世界今天气不错章张三来了句号逗问嗯我们吗换行，。", "▁hello", "▁world", "▁okay", "▁3", "▁5"]
MARK_AFTER = {"界": "，", "错": "。", "吗": "？", "3": "。"}

# One more tone is heard as the name of the language that the recogniser was given.
LANGUAGE_WORD = "<language>"
LANGUAGES = ["auto", "zh", "en", "yue", "ja", "ko"]
WITH_ITN, WITHOUT_ITN = 0, 1

# The library drops the first four tokens of a result, which SenseVoice uses for tags.
TAGS = ["<|zh|>", "<|NEUTRAL|>", "<|Speech|>", "<|withitn|>"]
TOKENS = ["<blank>", *TAGS, *WORDS, *("▁" + name for name in LANGUAGES)]

MEL_BINS, STACKED_FRAMES = 80, 7
FEATURES = MEL_BINS * STACKED_FRAMES

# Every other bin, so that neighbours are never confused, and below what a resampler cuts off.
TONE_BINS = dict(zip([*WORDS, LANGUAGE_WORD], range(14, 77, 2)))
assert LANGUAGE_WORD in TONE_BINS, "more words than tones"

# The log-mel level that separates silence from a tone of amplitude 0.3.
BLANK_BIAS = 21


def centre_frequency(mel_bin):
    low, high = (1127 * math.log(1 + hertz / 700) for hertz in (20, 8000))
    mel = low + (high - low) * (mel_bin + 1) / (MEL_BINS + 1)
    return 700 * (math.exp(mel / 1127) - 1)


def tensor(name, element_type, *shape):
    return helper.make_tensor_value_info(name, element_type, shape)


def make_model(nodes, inputs, output, constants, metadata):
    initializers = [numpy_helper.from_array(value, name) for name, value in constants.items()]
    graph = helper.make_graph(nodes, "tones", inputs, [output], initializers)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])
    helper.set_model_props(model, {key: str(value) for key, value in metadata.items()})
    return model


def hearing():
    """The constants with which a token's score is the mean level of its tone."""
    weights = np.zeros((FEATURES, len(TOKENS)), np.float32)
    for word in WORDS:
        weights[TONE_BINS[word] :: MEL_BINS, TOKENS.index(word)] = 1 / STACKED_FRAMES
    weights[TONE_BINS[LANGUAGE_WORD] :: MEL_BINS, -len(LANGUAGES) :] = 1 / STACKED_FRAMES

    language_bias = np.zeros((len(LANGUAGES), len(TOKENS)), np.float32)
    language_bias[:, -len(LANGUAGES) :] = np.eye(len(LANGUAGES)) - 1

    # Deaf without inverse text normalisation, so that every test notices if it is left off.
    blank_bias = np.zeros((2, len(TOKENS)), np.float32)
    blank_bias[WITH_ITN, 0], blank_bias[WITHOUT_ITN, 0] = BLANK_BIAS, 1000

    tags = np.eye(len(TOKENS), dtype=np.float32)[np.newaxis, 1 : 1 + len(TAGS)]
    return {"weights": weights, "language_bias": language_bias, "blank_bias": blank_bias, "tags": tags}


def ballast(mebibytes):
    """Nodes and constants that load like a real model's 8-bit matrices, and give a "ballast" of zero."""
    generator = np.random.default_rng(0)
    constants = {"zero": np.zeros(1, np.float32), "rows": np.ones((len(LANGUAGES), 1024), np.uint8)}
    nodes = [helper.make_node("Gather", ["rows", "language"], ["row"])]
    products = [f"product{index}" for index in range(mebibytes)]
    for product in products:
        constants[product + "_matrix"] = generator.integers(0, 256, (1024, 1024), np.uint8)
        nodes.append(helper.make_node("MatMulInteger", ["row", product + "_matrix"], [product]))
    nodes += [
        helper.make_node("Concat", products, ["products"], axis=0),
        helper.make_node("Cast", ["products"], ["floats"], to=TensorProto.FLOAT),
        helper.make_node("ReduceMax", ["floats"], ["largest"]),
        helper.make_node("Mul", ["largest", "zero"], ["ballast"]),
    ]
    return nodes, constants


def recognizer(padding):
    nodes, constants = ballast(padding) if padding else ([], {"ballast": np.zeros(1, np.float32)})
    nodes += [
        helper.make_node("MatMul", ["x", "weights"], ["levels"]),
        helper.make_node("Gather", ["language_bias", "language"], ["by_language"]),
        helper.make_node("Gather", ["blank_bias", "text_norm"], ["by_text_norm"]),
        helper.make_node("Sum", ["levels", "by_language", "by_text_norm", "ballast"], ["scores"]),
        helper.make_node("Concat", ["tags", "scores"], ["logits"], axis=1),
    ]
    inputs = [tensor("x", TensorProto.FLOAT, 1, "T", FEATURES)]
    inputs += [tensor(name, TensorProto.INT32, 1) for name in ("x_length", "language", "text_norm")]
    metadata = {
        "vocab_size": len(TOKENS),
        "lfr_window_size": STACKED_FRAMES,
        "lfr_window_shift": 6,
        "normalize_samples": 0,
        "with_itn": WITH_ITN,
        "without_itn": WITHOUT_ITN,
        "neg_mean": ",".join(["0"] * FEATURES),
        "inv_stddev": ",".join(["1"] * FEATURES),
        **{"lang_" + name: index for index, name in enumerate(LANGUAGES)},
    }
    output = tensor("logits", TensorProto.FLOAT, 1, "T_with_tags", len(TOKENS))
    return make_model(nodes, inputs, output, {**constants, **hearing()}, metadata)


def punctuation():
    marks = ["<unk>", "_", "，", "。", "？", "、"]
    tokens = ["<unk>", *MARK_AFTER]
    table = np.eye(len(marks), dtype=np.float32)[[marks.index(MARK_AFTER.get(token, "_")) for token in tokens]]
    return make_model(
        [helper.make_node("Gather", ["table", "inputs"], ["logits"])],
        [tensor("inputs", TensorProto.INT32, 1, "T"), tensor("text_lengths", TensorProto.INT32, 1)],
        tensor("logits", TensorProto.FLOAT, 1, "T", len(marks)),
        {"table": table},
        {
            "tokens": "|".join(tokens),
            "vocab_size": len(tokens),
            "unk_symbol": "<unk>",
            "punctuations": "|".join(marks),
        },
    )


def write_lines(path, lines):
    path.write_text("".join(line + "\n" for line in lines), encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--padding", type=int, default=0, metavar="MIB", help="weights to add to the recogniser")
    arguments = parser.parse_args()

    folder = arguments.folder
    folder.mkdir(parents=True, exist_ok=True)
    onnx.save(recognizer(arguments.padding), str(folder / "recognizer.onnx"))
    onnx.save(punctuation(), str(folder / "punctuation.onnx"))
    write_lines(folder / "tokens.txt", (f"{token} {index}" for index, token in enumerate(TOKENS)))
    write_lines(
        folder / "tones.txt",
        (f"{word.lstrip('▁')} {centre_frequency(mel_bin):.1f}" for word, mel_bin in TONE_BINS.items()),
    )


if __name__ == "__main__":
    main()
