#pragma once

#include <QStringList>

namespace quillo {
class SerialQueue;
}

/// Replaces a run of Han characters that is no known word with the frequent word that it sounds like.
/// Any thread. Positions and lengths count user-perceived characters.
namespace quillo::CommonWordCorrector {

/// Leaves names and every occurrence of the protected words alone.
QString correct(const QString& text, const QStringList& protecting);

/// Has the queue build the lexicon, so that the first correction does not have to.
void warmUp(SerialQueue& queue);

} // namespace quillo::CommonWordCorrector
