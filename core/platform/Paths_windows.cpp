#include "core/files/Paths.h"

#include <QCoreApplication>
#include <QDir>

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

QString environmentValue(const char* name)
{
    return qEnvironmentVariable(name);
}

QString homeFolder()
{
    return QDir::homePath();
}

void markHidden(const QString& path)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = ::GetFileAttributesW(native.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_HIDDEN))
        ::SetFileAttributesW(native.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
}

} // namespace pelvarin::paths
