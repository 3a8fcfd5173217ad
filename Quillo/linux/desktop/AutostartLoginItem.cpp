#include "linux/desktop/AutostartLoginItem.h"

#include "base/Translate.h"

#include <QDir>
#include <QMap>
#include <QSaveFile>
#include <QStandardPaths>

namespace quillo {
namespace {

using DesktopEntry = QMap<QString, QString>;

/// The keys of the file's main group, their values still escaped.
DesktopEntry readEntry(const QString& path) {
    DesktopEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entry;
    bool isInMainGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            isInMainGroup = line.trimmed() == "[Desktop Entry]";
        else if (isInMainGroup)
            entry[line.section(u'=', 0, 0).trimmed()] = line.section(u'=', 1).trimmed();
    }
    return entry;
}

bool isSwitchedOff(const DesktopEntry& entry) {
    return entry["Hidden"] == "true" || entry["X-GNOME-Autostart-enabled"] == "false";
}

QString escapedValue(QString text) {
    return text.replace(u'\\', "\\\\").replace(u'\n', "\\n").replace(u'\r', "\\r").replace(u'\t', "\\t");
}

QString quotedArgument(QString text) {
    for (const QChar special : {u'\\', u'"', u'`', u'$'})
        text.replace(special, QString(u'\\') + special);
    return u'"' + text.replace(u'%', "%%") + u'"';
}

QString commandFor(const QString& executable) {
    // A program's name may not hold "=", and GLib looks for the program before it has undone "%%".
    // As an argument, both are fine.
    const bool needsShell = executable.contains(u'%') || executable.contains(u'=');
    const QString shell = needsShell ? "/bin/sh -c " + quotedArgument(R"(exec "$0")") + u' ' : QString();
    return escapedValue(shell + quotedArgument(executable));
}

/// The words of a command as the desktop reads them: still escaped as a value, quoted as in a shell.
QStringList commandWords(const QString& command) {
    QString text = command;
    text.replace("\\\\", "\\");
    QStringList words;
    QString word;
    bool isWord = false;
    bool isQuoted = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar unit = text[index];
        if (isQuoted && unit == u'\\' && index + 1 < text.size()) {
            word += text[++index];
        } else if (unit == u'"') {
            isQuoted = !isQuoted;
            isWord = true;
        } else if (!isQuoted && unit.isSpace()) {
            if (isWord)
                words.append(std::exchange(word, {}).replace("%%", "%"));
            isWord = false;
        } else {
            word += unit;
            isWord = true;
        }
    }
    if (isWord)
        words.append(word.replace("%%", "%"));
    return words;
}

/// The program that a command starts: its first word, or the one after the shell that `commandFor` puts in
/// front of a path that needs it.
QString startedProgram(const QString& command) {
    const QStringList words = commandWords(command);
    const bool isThroughShell = words.size() > 3 && words[1] == "-c" && words[2] == R"(exec "$0")";
    return words.value(isThroughShell ? 3 : 0);
}

/// Where a program by that name or path lies, links resolved; empty when there is none.
QString programPath(const QString& program) {
    return QFileInfo(QStandardPaths::findExecutable(program)).canonicalFilePath();
}

/// Also knows a command that the user or the desktop has written: with arguments, by name, through a link.
bool startsExecutable(const QString& command, const QString& executable) {
    return command.startsWith(commandFor(executable)) || programPath(startedProgram(command)) == executable;
}

/// Every copy of Quillo is installed as a program named "quillo", and its entry starts that program, through
/// the shell when the path needs it.
bool startsAnyQuillo(const QString& command) {
    const QString program = startedProgram(command);
    const auto isQuillo = [](const QString& path) { return QFileInfo(path).fileName() == "quillo"; };
    // A copy that has since been deleted still counts: its entry is as much a leftover.
    return isQuillo(program) || isQuillo(programPath(program));
}

QString writeError(const QString& path, const QString& reason) {
    return tr("无法更改 ") + path + "（" + reason + "）";
}

} // namespace

QString AutostartLoginItem::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/autostart/quillo.desktop";
}

QString AutostartLoginItem::whereToAllow(const QString& desktops) {
    // Each desktop switches entries off in a way of its own, so its own place is where the user switched
    // Quillo's off and can switch it back on. The places are named in the desktops' own Chinese.
    static const std::vector<std::pair<QString, QString>> places{
        {"KDE", "系统设置 → 自动启动"},
        {"XFCE", "设置 → 会话和启动 → 应用程序自启动"},
        {"MATE", "控制中心 → 启动应用程序"},
        {"X-Cinnamon", "系统设置 → 启动应用程序"},
        {"LXQt", "LXQt 设置 → 会话设置 → 自动启动"},
    };
    const QStringList running = desktops.split(u':', Qt::SkipEmptyParts);
    for (const auto& [desktop, place] : places) {
        if (running.contains(desktop, Qt::CaseInsensitive))
            return tr("在「%1」中允许").arg(place);
    }
    // GNOME itself has no such place; some systems add the session's own.
    if (!QStandardPaths::findExecutable("gnome-session-properties").isEmpty())
        return tr("在「%1」中允许").arg("启动应用程序");
    QString entry = standardPath();
    if (entry.startsWith(QDir::homePath() + u'/'))
        entry.replace(0, QDir::homePath().size(), u'~');
    return tr("在 %1 中删去 Hidden=true 和 X-GNOME-Autostart-enabled=false，以允许").arg(entry);
}

AutostartLoginItem::AutostartLoginItem(QString executable, QString entryPath)
    : executable_(std::move(executable)), entryPath_(std::move(entryPath)) {}

LoginItem::Status AutostartLoginItem::status() const {
    if (!QFileInfo::exists(entryPath_))
        return Status::notRegistered;
    const DesktopEntry entry = readEntry(entryPath_);
    if (!startsExecutable(entry["Exec"], executable_))
        return startsAnyQuillo(entry["Exec"]) ? Status::notFound : Status::notRegistered;
    return isSwitchedOff(entry) ? Status::requiresApproval : Status::enabled;
}

Result<void> AutostartLoginItem::registerItem() {
    QStringList lines{"[Desktop Entry]", "Type=Application", "Name=Quillo", "Icon=quillo",
                      "Exec=" + commandFor(executable_)};
    if (isSwitchedOff(readEntry(entryPath_)))
        lines.append("Hidden=true");

    QDir().mkpath(QFileInfo(entryPath_).path());
    QSaveFile file(entryPath_);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.join(u'\n').toUtf8() + '\n') < 0 ||
        !file.commit())
        return failure(writeError(entryPath_, file.errorString()));
    return {};
}

Result<void> AutostartLoginItem::unregisterItem() {
    QFile file(entryPath_);
    if (file.exists() && !file.remove())
        return failure(writeError(entryPath_, file.errorString()));
    return {};
}

} // namespace quillo
