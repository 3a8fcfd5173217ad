/*
 * A command-line tool that packs speech models. It parses the options, tries each given model
 * once, and only when the trials pass writes the models sealed and the token table as it is.
 * Errors travel up to `main` as results; it prints them and exits with 1, or with 2 when required
 * options are missing or there are stray arguments.
 */
#include "ModelTrial.h"

#include "base/MappedFile.h"
#include "speech/packs/ModelVault.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <list>

namespace quillo {
namespace {

constexpr int usageStatus = 2;

struct Request {
    QString recognizer;
    QString tokens;
    // Empty when the option was not given. Then no punctuation model is tried or written, and a
    // pack of it already in the folder stays as it is.
    std::optional<QString> punctuation;
    QDir folder;
};

enum class Form { sealed, plain };

struct Output {
    QString name;
    QString source;
    Form form;
};

std::optional<Request> parse(const QStringList& arguments) {
    const QCommandLineOption recognizer("recognizer", "The SenseVoice model.", "FILE");
    const QCommandLineOption tokens("tokens", "Its token table.", "FILE");
    const QCommandLineOption punctuation("punctuation", "The CT-Transformer model, if there is one.", "FILE");
    const QCommandLineOption out("out", "Where to write r1.pak, r1.dat and r2.pak.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Seals speech models for the Quillo that was built with this program.");
    parser.addHelpOption();
    parser.addOptions({recognizer, tokens, punctuation, out});
    // Ends the program by itself after `--help` or an unknown option, so the code below sees only
    // what parsed.
    parser.process(arguments);
    // An empty `--out` is turned down like a missing one, since `QDir` would take it for the
    // current folder.
    if (!parser.isSet(recognizer) || !parser.isSet(tokens) || parser.value(out).isEmpty() ||
        !parser.positionalArguments().isEmpty())
        return std::nullopt;
    return Request{.recognizer = parser.value(recognizer),
                   .tokens = parser.value(tokens),
                   .punctuation =
                       parser.isSet(punctuation) ? std::optional(parser.value(punctuation)) : std::nullopt,
                   .folder = parser.value(out)};
}

Result<void> tryModels(const Request& request) {
    // The model and its token table are tried as a pair, so the message names both.
    if (const auto tried = tryRecognizer(request.recognizer, request.tokens); !tried)
        return failure(QString("%1 with %2 does not load as a recogniser: %3")
                           .arg(request.recognizer, request.tokens, tried.error()));
    if (!request.punctuation)
        return {};
    if (const auto tried = tryPunctuation(*request.punctuation); !tried)
        return failure(
            QString("%1 does not load as a punctuation model: %2").arg(*request.punctuation, tried.error()));
    return {};
}

Result<QByteArray> contentsOf(const Output& output) {
    return MappedFile::open(output.source).and_then([&](const MappedFile& file) -> Result<QByteArray> {
        if (output.form == Form::sealed)
            return ModelVault::seal(file.bytes());
        // Copied, so that the bytes do not depend on `file`, which does not outlive this function.
        return viewOf(file.bytes()).toByteArray();
    });
}

/// Writes all files in full before it replaces any, so that a full disk leaves the earlier set whole.
Result<void> writePacks(const Request& request) {
    using ModelVault::Pack;
    std::vector<Output> outputs{{fileName(Pack::recognizer), request.recognizer, Form::sealed},
                                {ModelVault::tokenTableName, request.tokens, Form::plain}};
    if (request.punctuation)
        outputs.push_back({fileName(Pack::punctuation), *request.punctuation, Form::sealed});
    // Succeeds too when the folder is already there.
    if (!request.folder.mkpath("."))
        return failure("cannot make the folder " + request.folder.path());

    const auto cannotWrite = [](const QSaveFile& file) {
        return failure("cannot write " + file.fileName() + ": " + file.errorString());
    };
    // A list, because a `QSaveFile` can be neither copied nor moved, and a growing vector would
    // have to move its elements.
    std::list<QSaveFile> files;
    // A return from this loop destroys the files uncommitted, and `QSaveFile` then throws its
    // temporary file away and leaves the target alone.
    for (const Output& output : outputs) {
        const auto contents = contentsOf(output);
        if (!contents)
            return failure(output.source + ": " + contents.error());
        QSaveFile& file = files.emplace_back(request.folder.filePath(output.name));
        // `write` may only fill a buffer. The flush pushes it out now, so that a full disk is
        // noticed before the first commit.
        if (!file.open(QIODevice::WriteOnly) || file.write(*contents) != contents->size() || !file.flush())
            return cannotWrite(file);
    }
    // Each commit puts one file in place on its own, so those committed before a failure stay.
    for (QSaveFile& file : files) {
        if (!file.commit())
            return cannotWrite(file);
    }
    return {};
}

} // namespace
} // namespace quillo

int main(int argc, char** argv) {
    using namespace quillo;
    // Must exist before `arguments()` is called, which has nothing to return without it.
    const QCoreApplication application(argc, argv);
    const auto request = parse(QCoreApplication::arguments());
    if (!request) {
        std::fputs("Usage: quillo-pack --recognizer FILE --tokens FILE [--punctuation FILE] --out DIR\n",
                   stderr);
        return usageStatus;
    }
    // A failed trial skips the writing altogether, so the output folder is not even made.
    const auto packed = tryModels(*request).and_then([&] { return writePacks(*request); });
    if (!packed)
        std::fprintf(stderr, "quillo-pack: %s\n", qUtf8Printable(packed.error()));
    return packed ? EXIT_SUCCESS : EXIT_FAILURE;
}
