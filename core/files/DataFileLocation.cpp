#include "core/files/DataFileLocation.h"

#include "core/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace pelvarin {

namespace {

// Where an installed program finds the bundled data, from its own folder (GNU install directories:
// bin/ and share/pelvarin/ under one prefix).
QString installedDataFromProgramFolder()
{
    return QStringLiteral(PELVARIN_INSTALLED_DATA_FROM_BIN);
}

bool exists(const QString& path)
{
    // A dangling link counts too: the file is meant to be there, and the save creates its target.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString dataFileRuleName(DataFileRule rule)
{
    switch (rule) {
    case DataFileRule::DataOption:
        return QStringLiteral("data-option");
    case DataFileRule::ProgramFolder:
        return QStringLiteral("program-folder");
    case DataFileRule::PerUser:
        return QStringLiteral("per-user");
    case DataFileRule::Installed:
        return QStringLiteral("installed");
    }
    return {};
}

QString perUserDataFilePath(const QString& xdgDataHome, const QString& home)
{
    // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored: it would put the data file
    // somewhere below whatever folder the program was started from.
    const QString base = !xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome)
                             ? xdgDataHome
                             : home + QStringLiteral("/.local/share");
    // Tidied as the system reads it: "x/link/.." is the folder above the link's target, not x.
    return paths::tidiedPath(base + QStringLiteral("/Pelvarin/") + QString::fromLatin1(DataFileName));
}

QString installedDataFilePath(const QString& programFolder)
{
    return paths::resolvedPath(programFolder + u'/' + installedDataFromProgramFolder());
}

DataFileLocation chooseDataFile(const DataFileFacts& facts, DataFileUser user)
{
    DataFileLocation location;
    if (facts.dataOption) {
        location.path = *facts.dataOption;
        location.rule = DataFileRule::DataOption;
        return location;
    }
    if (!facts.programFolder.representable) {
        location.programFolderUsable = false;
        location.folderShown = facts.programFolder.shown;
        return location;
    }
    const QString besideProgram = QDir(facts.programFolder.path).filePath(QString::fromLatin1(DataFileName));
    const QString installedCopy = installedDataFilePath(facts.programFolder.path);
    if (facts.programFolderOnly || exists(besideProgram) || !QFileInfo(installedCopy).isFile()) {
        location.path = besideProgram;
        location.rule = DataFileRule::ProgramFolder;
        return location;
    }
    location.path = perUserDataFilePath(facts.xdgDataHome.text, facts.home.text);
    location.rule = DataFileRule::PerUser;
    const bool fromXdg = !facts.xdgDataHome.text.isEmpty() && QDir::isAbsolutePath(facts.xdgDataHome.text);
    if (!(fromXdg ? facts.xdgDataHome : facts.home).exact) {
        // Not even whether the file exists can be asked: that would look at another path.
        location.pathUsable = false;
        location.pathShown = location.path;
        location.path.clear();
        return location;
    }
    location.installedCopy = installedCopy;
    if (user == DataFileUser::Converter && !exists(location.path)) {
        // The converter never writes, so it reads what the window program would start from.
        location.path = installedCopy;
        location.rule = DataFileRule::Installed;
        location.installedCopy.clear();
    }
    return location;
}

DataFileFacts currentDataFileFacts(const std::optional<QString>& dataOption)
{
    DataFileFacts facts;
    facts.dataOption = dataOption;
    facts.programFolder = paths::programFolder();
    facts.xdgDataHome = paths::environmentValue("XDG_DATA_HOME");
    facts.home = paths::homeFolder();
    facts.programFolderOnly = paths::programFolderOnly();
    return facts;
}

DataFileLocation locateDataFile(DataFileUser user, const std::optional<QString>& dataOption)
{
    return chooseDataFile(currentDataFileFacts(dataOption), user);
}

QString DataFileLocation::refusal(const QString& lineEnd) const
{
    if (!programFolderUsable)
        return texts::programFolderUnusable(folderShown, lineEnd);
    if (!pathUsable)
        return texts::fileNameUnusable(pathShown, lineEnd);
    return {};
}

QByteArray bundledDataFile()
{
    QFile file(QStringLiteral(":/pelvarin/Pelvarin.dat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

SaveResult createPerUserDataFile(const DataFileLocation& location)
{
    if (exists(location.path))
        return {true, location.path, {}};
    // The folder as the path names it, made as the system follows the path (QDir::mkpath would clean ".."
    // out of it first and make another folder).
    const QString folder = location.path.left(location.path.lastIndexOf(u'/'));
    std::error_code error;
    std::filesystem::create_directories(nativePath(folder), error);
    if (error)
        return {false, location.path, texts::reasonFolderNotCreated(QDir::toNativeSeparators(folder))};
    QByteArray bytes;
    QFile installed(location.installedCopy);
    if (!location.installedCopy.isEmpty() && installed.open(QIODevice::ReadOnly))
        bytes = installed.readAll();
    if (bytes.isEmpty() || installed.error() != QFileDevice::NoError)
        bytes = bundledDataFile();
    if (bytes.isEmpty())
        return {false, location.path, texts::reasonNoBundledData()};
    return writeWholeFile(location.path, bytes);
}

QString fileBehindLinks(const QString& path)
{
    return paths::resolvedPath(path);
}

} // namespace pelvarin
