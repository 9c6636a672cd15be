#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Icons and pictures by resource id, read from "<location><id>.png". The location is the
// Qt resource folder ":/icons/" unless set otherwise (tests point it at a folder of their own).
// An icon also takes the larger sizes "<id>-<size>.png" (24 to 256) where they exist.
QIcon LoadIconResource(int id);
QPixmap LoadImageResource(int id);

void SetIconLocation(const QString& location);
QString IconLocation();
