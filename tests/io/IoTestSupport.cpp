#include "IoTestSupport.h"

#include "io/SiteFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

CCsvResult ReadCsvText(const QByteArray& text, const QString& name) {
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    f.close();
    CCsvResult result;
    // Messages name the file as given: relative to the folder, as a user types it.
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    result.bAllRead = ReadSites(
        name, [&](const CSiteInput& site) { result.sites.push_back(site); },
        [&](const CReadProblem& problem) {
            result.problems.push_back(ProblemText(problem, Labels::kEnglish));
        });
    QDir::setCurrent(cwd);
    return result;
}
