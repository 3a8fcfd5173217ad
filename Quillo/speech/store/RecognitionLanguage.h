#pragma once

#include <QString>

#include <array>

namespace quillo {

enum class RecognitionLanguage { zh, auto_, en, yue };

inline constexpr std::array allRecognitionLanguages{RecognitionLanguage::zh, RecognitionLanguage::auto_,
                                                    RecognitionLanguage::en, RecognitionLanguage::yue};

/// Both the stored form and the code that the recogniser is given.
QString rawValue(RecognitionLanguage language);

QString displayName(RecognitionLanguage language);

} // namespace quillo
