#include "linux/desktop/KeyNameTranslator.h"

#include <algorithm>
#include <array>
#include <memory>

namespace quillo {
namespace {

/// Longer forms first. Spaces that set off a Latin word go with it when it becomes Chinese.
constexpr auto renamings = std::to_array<std::pair<QStringView, QStringView>>({
    {u"Option ⌥", u"Alt"},
    {u"Command ⌘", u"Super"},
    {u"Control ⌃", u"Ctrl"},
    {u"Option", u"Alt"},
    {u"Command", u"Super"},
    {u"Control", u"Ctrl"},
    {u"⌥", u"Alt"},
    {u"⌘", u"Super"},
    {u"⌃", u"Ctrl"},
    {u" Mac ", u"电脑"},
    {u"Mac", u"电脑"},
});

constexpr QStringView pasteKeys = u"⌘V";

/// The Mac's own place, with the words around it that another place needs changed too.
constexpr QStringView macWhereToAllowLoginItem = u"在「系统设置 → 通用 → 登录项」中允许";

} // namespace

KeyNameTranslator::KeyNameTranslator(QObject* parent, QString whereToAllowLoginItem)
    : KeyNameTranslator(
          [connection = std::make_shared<const x11::Connection>()] {
              return x11::pasteShortcut(*connection);
          },
          parent, std::move(whereToAllowLoginItem)) {}

KeyNameTranslator::KeyNameTranslator(FrontShortcut frontShortcut, QObject* parent,
                                     QString whereToAllowLoginItem)
    : QTranslator(parent),
      frontShortcut_(std::move(frontShortcut)),
      whereToAllowLoginItem_(std::move(whereToAllowLoginItem)) {}

/// A hint to paste by hand names the keys that the paste keystroke itself would be, which in a terminal are
/// not Ctrl+V.
QString KeyNameTranslator::translate(const char*, const char* source, const char*, int) const {
    const QString original = QString::fromUtf8(source);
    // Qt's own texts come through here too; they are the ones in plain English.
    if (std::ranges::all_of(original, [](QChar unit) { return unit.unicode() < 0x80; }))
        return {};
    QString text = original;
    if (text.contains(pasteKeys))
        text.replace(pasteKeys.toString(), x11::keysOf(frontShortcut_()));
    for (const auto& [from, to] : renamings)
        text.replace(from.data(), from.size(), to.data(), to.size());
    if (!whereToAllowLoginItem_.isEmpty())
        text.replace(macWhereToAllowLoginItem.toString(), whereToAllowLoginItem_);
    return text == original ? QString() : text;
}

} // namespace quillo
