#pragma once

#include "io/LabelLanguage.h"

#include "model/BillOfMaterials.h"
#include "model/HubPool.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The network at a glance, in one label language, as plain data for the report's page and
// the window's project tab alike: the hub with its trunk and uplink, and each branch with its
// link's calls, kbit/s and verdict. A verdict is said in words and told by the line's style
// (EStarLink), so that the drawing reads on paper in black and white.

enum class EStarLink : uint8_t { Fits, Misses, NotJudged, NoLink };
inline constexpr size_t kStarLinkKinds = 4;

struct CStarNode {
    QString name;    // one line
    QString figures; // "9 calls, 720.0 kbit/s"; the hub's: the model it is sold
    QString verdict; // "fits", "misses by 67.2 kbit/s", "cannot be judged", "no link given"
    EStarLink eLink = EStarLink::NoLink;
    bool bCarried = true;
};

struct CNetworkStar {
    bool bHub = false; // without a hub there is no star
    QString title;
    QString overview; // "The network: the hub Lima and 3 branches."
    QString hubLine;  // the hub said in one line
    CStarNode hub;
    QString hubTrunk;                // "Trunk: 24 calls"
    QString hubUplink;               // "Uplink: 18 calls, 1,440.0 kbit/s: fits"
    std::vector<CStarNode> branches; // the first kStarBranches in the project's order
    QString more;                    // the branches left to the table; empty when all drawn
    std::array<QString, kStarLinkKinds> legend; // by EStarLink: the line's style and its verdict
    QStringList branchLines;                    // each branch said in one line
    // What the drawing shows, a line each: the overview, the hub with its trunk and uplink,
    // each branch, and the branches left to the table.
    QStringList Lines() const;
};

// Branches drawn around the hub: beyond them the drawing would not stay legible.
inline constexpr size_t kStarBranches = 12;

// Gathers the star a site at a time, in the project's order, keeping only what it draws.
class CStarBuilder {
public:
    explicit CStarBuilder(ELanguage language);
    // A site's line of the bill; pHub: the pooled figures where it is the hub. name: as the
    // view shows it (empty: the bill's, else "Site n").
    void Add(const CSiteBill& bill, const CHubFigures* pHub, const QString& name = {});
    // The hub and every branch the drawing holds are in: later sites change nothing drawn.
    bool Full() const { return m_star.bHub && m_star.branches.size() >= kStarBranches; }
    // A site passed over (a branch beyond those drawn): it keeps the sites' places.
    void Skip() { ++m_nSite; }
    size_t Branches() const { return m_star.branches.size(); }
    // The star of nBranches branches in all.
    CNetworkStar Star(int64_t nBranches) const;

private:
    ELanguage m_language;
    int64_t m_nSite = 0;
    CNetworkStar m_star;
};
