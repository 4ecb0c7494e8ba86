#include "core/files/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <optional>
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

// realpath(3): every link on the way followed and every "." and ".." taken as the kernel takes them.
std::optional<QByteArray> realPath(const QByteArray& path)
{
    char* resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return std::nullopt;
    QByteArray result(resolved);
    std::free(resolved);
    return result;
}

// Links can chain, and can loop; a loop is left where it stands.
constexpr int MaxLinkHops = 40;

} // namespace

QString tidiedPath(const QString& path)
{
    const bool absolute = path.startsWith(u'/');
    QStringList kept;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part != u".")
            kept << part;
    }
    const QString joined = kept.join(u'/');
    if (absolute)
        return u'/' + joined;
    return joined.isEmpty() ? QStringLiteral(".") : joined;
}

QString resolvedPath(const QString& path)
{
    QByteArray current = QFile::encodeName(path);
    if (!current.startsWith('/')) {
        const QByteArray here = QFile::encodeName(QDir::currentPath());
        current = here + '/' + current;
    }
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        if (const std::optional<QByteArray> real = realPath(current))
            return QFile::decodeName(*real);
        struct stat st;
        if (::lstat(current.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        // A link whose target is not there yet: the save will create that target.
        std::vector<char> target(std::size_t(PATH_MAX) + 1);
        const ssize_t length = ::readlink(current.constData(), target.data(), target.size() - 1);
        if (length <= 0)
            break;
        const QByteArray to(target.data(), qsizetype(length));
        current = to.startsWith('/') ? to : current.left(current.lastIndexOf('/') + 1) + to;
    }
    // Nothing there: its folder as the system resolves it, and its name.
    const qsizetype slash = current.lastIndexOf('/');
    const QByteArray name = current.sliced(slash + 1);
    if (const std::optional<QByteArray> folder = realPath(slash > 0 ? current.left(slash) : QByteArray("/")))
        return QFile::decodeName(*folder + (folder->endsWith('/') ? "" : "/") + name);
    return tidiedPath(QFile::decodeName(current));
}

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
    const OutsideName name = nameFromBytes(folder);
    return {name.exact ? name.text : QString(), name.text, name.exact};
}

OutsideName nameFromText(const QString& text)
{
    return {text, !text.contains(QChar::ReplacementCharacter)};
}

std::vector<OutsideName> commandLineArguments(int argc, char** argv)
{
    std::vector<OutsideName> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(nameFromBytes(QByteArray(argv[i])));
    return arguments;
}

bool programFolderOnly()
{
    return false;
}

OutsideName environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? nameFromBytes(QByteArray(value)) : OutsideName();
}

OutsideName homeFolder()
{
    const OutsideName home = environmentValue("HOME");
    if (!home.text.isEmpty() && QDir::isAbsolutePath(home.text))
        return {tidiedPath(home.text), home.exact};
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/') {
        const OutsideName recorded = nameFromBytes(QByteArray(found->pw_dir));
        return {tidiedPath(recorded.text), recorded.exact};
    }
    return {};
}

void markHidden(const QString&) {}

} // namespace pelvarin::paths
