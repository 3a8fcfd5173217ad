/*
 * Reads from a command line which surface to open and at which wizard step, giving no value for
 * anything absent or unknown so that the caller falls back on its own choice.
 */
#include "app/LaunchArguments.h"

namespace quillo {
namespace {

constexpr std::array<std::pair<const char*, ShowTarget>, 5> showTargets{{
    {"settings", ShowTarget::settings},
    {"onboarding", ShowTarget::onboarding},
    {"hud", ShowTarget::hud},
    {"hud-busy", ShowTarget::hudBusy},
    {"hotwords", ShowTarget::hotwords},
}};

/// Empty when the option is absent or comes last.
QString valueAfter(const char* option, const QStringList& arguments) {
    // If the option is given twice, the first one counts.
    const auto index = arguments.indexOf(option);
    return index < 0 ? QString() : arguments.value(index + 1);
}

} // namespace

std::optional<ShowTarget> showArgument(const QStringList& arguments) {
    const QString value = valueAfter("--show", arguments);
    for (const auto& [name, target] : showTargets) {
        // The whole name must match, case included, so hud-busy is not taken for hud.
        if (value == name)
            return target;
    }
    return std::nullopt;
}

std::optional<OnboardingStep> stepArgument(const QStringList& arguments) {
    const QString value = valueAfter("--step", arguments);
    bool isNumber = false;
    // The value 2 is passed on as a raw step number, which may still match no step; the word two
    // fails the conversion and gives none.
    const int number = value.toInt(&isNumber);
    // toInt() alone would let white space around the number pass.
    return isNumber && value == value.trimmed() ? onboardingStepWithRawValue(number) : std::nullopt;
}

} // namespace quillo
