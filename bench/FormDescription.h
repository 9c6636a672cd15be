#pragma once

#include <QString>

class QDialog;

// The widgets a dialog shows, one line each in stacking order, for a plain Qt dialog to make
// the same ones (bench/PlainDialog.cpp). Tab-separated fields; texts with "\n" escaped:
//   dialog  <w> <h>  <font family>  <point size>  <title>
//   group   <x> <y> <w> <h>  <title>
//   label   <x> <y> <w> <h>  <alignment flags>  <text>
//   image   <x> <y> <w> <h>  <resource path>
//   field   <x> <y> <w> <h>  <read-only 0|1>  <digits only 0|1>  <text>
//   combo   <x> <y> <w> <h>  <enabled 0|1>  <current row>  <items, separated by \x1f>
//   button  <x> <y> <w> <h>  <focus 0|1>  <text>
// imagePaths: the resource of each picture, in the order the pictures stack.
bool WriteFormDescription(const QDialog& dialog, const QStringList& imagePaths,
                          const QString& path);
