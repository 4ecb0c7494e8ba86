#include "core/files/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pelvarin::paths {

namespace {

// The executable's path exactly as the kernel names it. Qt turns it into a QString on the way, and a
// folder name that is not UTF-8 then comes back as a different path (or none at all).
QByteArray executableBytes()
{
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (std::size_t(length) < buffer.size())
            return QByteArray(buffer.data(), qsizetype(length));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

ProgramFolder programFolder()
{
    const QByteArray executable = executableBytes();
    if (executable.isEmpty()) {
        // No /proc: Qt's own answer is all there is.
        const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        return {dir, dir, !dir.isEmpty()};
    }
    const qsizetype slash = executable.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? executable.left(slash) : QByteArray("/");
    const QString decoded = QFile::decodeName(folder);
    if (QFile::encodeName(decoded) != folder)
        return {QString(), QString::fromUtf8(folder), false};
    return {decoded, decoded, true};
}

bool programFolderOnly()
{
    return false;
}

QString environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QFile::decodeName(value) : QString();
}

QString homeFolder()
{
    const QString home = environmentValue("HOME");
    if (!home.isEmpty() && QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return QDir::cleanPath(QFile::decodeName(found->pw_dir));
    return {};
}

void markHidden(const QString&) {}

} // namespace pelvarin::paths
