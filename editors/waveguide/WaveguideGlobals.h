#pragma once

#include <QString>

// What the waveguide editor's transfers keep for the whole run, shared by every document.
namespace waveguide {

// Characters 3 to 7 of the last identification that came whole; empty until then.
extern QString Unit_Model;
// The record count and the low byte of the header word of the last block query; the block
// upload leaves the count it sent and a header of 100 in place of 0.
extern double Kept_List_Count;
extern double Kept_List_Header;

// True for the models that move the list as one block (R460H, R470H).
bool sendsBlock(const QString& model);

} // namespace waveguide
