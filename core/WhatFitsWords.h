#pragma once

#include "io/LabelLanguage.h"

#include "model/SiteResult.h"

#include <QString>
#include <QStringList>

// What would make a site fit, said the same in every view: the speed its link needs and the
// next common one, the streams today's link would carry its calls with, and how many users
// like its own each model holds.
namespace WhatFitsWords {

// "Smallest speed that carries it: 451.2 kbit/s each way at 75 % for voice; next common
// speed: 512 kbit/s"; empty
// with nothing to carry.
QString Needed(const CLinkVerdict& verdict, const CSiteLink& link, ELanguage language);

// After a verdict that misses, in the answer: "; 451.2 kbit/s would carry it: 512 kbit/s";
// empty where it fits.
QString AfterMiss(const CLinkVerdict& verdict, ELanguage language);

// Where the link misses: "Streams that carry it on today's link: G.711 at 20 ms, 112.8 kbit/s
// a call: 4 calls; …", or that none does; empty where it fits.
QString Streams(const CLinkVerdict& verdict, ELanguage language);
// One stream: "G.729 at 20 ms with compressed RTP, 11.2 kbit/s a call: 25 calls".
QString Stream(const CStreamThatFits& stream, ELanguage language);

// The users the configuration sold holds: "Elvar carries up to 61 users like these: 21
// more.", or why the site has no such figure; empty where nothing is sold and there is a
// figure (no model carries the site).
QString Users(const CSiteResult& site, ELanguage language);

// A cell of the nine models' table: "61", "at least 9999", "none"; empty without a figure.
QString MostUsersCell(const CUsersHeld& users, int32_t nProduct, ELanguage language);
// The column's heading.
QString MostUsersHeading(ELanguage language);

} // namespace WhatFitsWords
