#pragma once

#include "core/NetworkStar.h"

#include <QFont>
#include <QRectF>

class QPaintDevice;
class QPainter;

// The network drawn: the branches in a row above the hub and a row below it, a line from the
// hub to each, the hub's trunk and uplink on its right and the legend on its left. Each
// verdict has its line style as well as its colour and its words in the branch's box, so the
// drawing reads in black and white. For the report's page and the window's project tab alike,
// in the device's pixels; font: the text's, sized for device.

// The height the drawing takes at width (both in device pixels).
double StarHeight(const CNetworkStar& star, double dWidth, const QFont& font,
                  const QPaintDevice* device);

// Draws star into area (device pixels; its height from StarHeight).
void PaintStar(QPainter& painter, const QRectF& area, const CNetworkStar& star, const QFont& font);
