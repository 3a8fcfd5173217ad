#pragma once

#include "speech/text/HotwordCorrector.h"
#include "speech/text/Syllable.h"
#include "speech/text/Transcript.h"

#include <QSet>

#include <memory>
#include <unordered_map>

namespace quillo::HotwordCorrector {

/// The hotwords in force, arranged by sound so that a text need not be compared with each of them. Immutable.
class HotwordIndex {
public:
    /// A target or an alias, every character of which has a reading.
    struct Word {
        QString text;
        int order = 0; ///< Of its entry.
        bool isAlias = false;
        double threshold = 1;
        Syllables syllables;
        std::vector<std::size_t> roughSounds;
    };

    struct Match {
        Stretch stretch;
        const Word* word = nullptr;
        double score = 0;
    };

    /// The index of the latest lines is kept, because they seldom change. Any thread.
    static std::shared_ptr<const HotwordIndex> forLines(const QStringList& lines);

    explicit HotwordIndex(const QStringList& lines);

    const std::vector<Entry>& entries() const { return entries_; }
    bool isTarget(QStringView text) const { return targets_.contains(text); }

    /// Every stretch between two word boundaries that reaches the threshold of a word, once for each word.
    std::vector<Match> matches(const Transcript& text) const;

private:
    /// One syllable of one word.
    struct Anchor {
        int word = 0;
        int position = 0;
    };

    void add(const QString& text, int order);

    const QStringList lines_;
    const std::vector<Entry> entries_;
    QSet<QStringView> targets_;
    std::vector<Word> words_;
    std::unordered_map<std::size_t, std::vector<Anchor>> anchorsByRoughSound_;
};

} // namespace quillo::HotwordCorrector
