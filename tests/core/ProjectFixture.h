#pragma once

// A head office with three branches, read as the command line reads a site CSV: the
// branches' 5 + 4 + 4 WAN channels pool to 7 on the hub's uplink (2.34 E); B2's 64 kbit/s
// link misses; the hub's trunk takes B1's and B3's breakout.
#include "io/SiteFiles.h"
#include "model/Project.h"

#include <QTemporaryDir>

#include <string>

inline CProject HubWithThreeBranches(const std::string& strThirdName = "B3") {
    const QByteArray csv =
        "site,ip_phones,users,erlangs_per_user,trunk_share,role,breakout_share,codec,link,"
        "uplink_kbps\n"
        "HQ,100,100,0.1,1,hub,,g711,ethernet,2048\n"
        "B1,20,100,0.0094,0,,0.5,g711,atm-llc,1024\n"
        "B2,20,100,0.007,0,,,g729,ethernet,64\n"
        "\"" +
        QByteArray::fromStdString(strThirdName) + "\",20,100,0.007,0,,0.2,g729,ethernet,512\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("project.csv"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(csv);
        file.close();
    }
    CProject project;
    project.info.strCustomer = "ACME";
    project.info.strReference = "Q-7";
    ReadSites(
        path,
        [&](const CSiteInput& site) {
            project.sites.push_back({site.request, site.role});
        },
        [](const CReadProblem&) {});
    return project;
}
