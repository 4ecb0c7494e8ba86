#include "core/files/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace pelvarin::paths {

ProgramFolder programFolder()
{
    // Windows names files in UTF-16, which a QString holds exactly.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return {dir, QDir::toNativeSeparators(dir), !dir.isEmpty()};
}

bool programFolderOnly()
{
    return true;
}

OutsideName nameFromText(const QString& text)
{
    return {text, true};
}

std::vector<OutsideName> commandLineArguments(int, char**)
{
    // Qt reads the wide command line, which holds every name exactly; argv holds it in the ANSI code page.
    std::vector<OutsideName> arguments;
    const QStringList all = QCoreApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back({all[i], true});
    return arguments;
}

OutsideName environmentValue(const char* name)
{
    return {qEnvironmentVariable(name), true};
}

OutsideName homeFolder()
{
    return {QDir::homePath(), true};
}

QString tidiedPath(const QString& path)
{
    return QDir::cleanPath(path);
}

QString resolvedPath(const QString& path)
{
    // Links can chain, and can loop; a loop is left where it stands.
    constexpr int MaxLinkHops = 40;
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        const QFileInfo info(current);
        if (info.exists())
            return info.canonicalFilePath();
        if (!info.isSymLink())
            break;
        // A link whose target is not there yet: the save will create that target.
        current = info.symLinkTarget();
    }
    return QDir::cleanPath(current);
}

void markHidden(const QString& path)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_HIDDEN))
        ::SetFileAttributesW(native.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

} // namespace pelvarin::paths
