#pragma once

#include "CommControl.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The instrument's identification, as every program asks for it: the command 45, answered by a
// 16-bit family code, a 7-character model and a 4-character firmware version.
inline constexpr int IdentityReplyBytes = 13;

// True when reply begins with an identification: a family code of any value, and a model and
// firmware that are text, ANSI letters included, blank- or 0-padded to their width (a field of
// padding alone being the empty text). A control byte before the padding makes it no
// identification, and so do 13 bytes of nothing but 0. Bytes past the 13 are not looked at.
bool isIdentityReply(QByteArrayView reply);

// Bytes of an identification as text: converted from the ANSI code page and trimmed, the 0
// bytes and blanks that pad their end being no part of it.
QString identityText(QByteArrayView bytes);
// The model and the firmware fields of an identification as text.
QString identityModel(QByteArrayView reply);
QString identityFirmware(QByteArrayView reply);

enum class IdentityAnswer
{
    Received, // reply holds the identification, with whatever came with it
    NotAnIdentity, // 13 bytes or more came that are no identification
    TimedOut, // fewer than 13 bytes within the limit (they are left waiting)
    LineBusy, // an earlier answer kept coming for the whole limit: nothing was sent
    Aborted,
    PortError, // the command could not be written
};

struct IdentityRequest
{
    std::function<bool()> sendCommand; // writes 45 the way the program writes its commands
    qint64 limitMs = 0;
    std::function<bool()> abortRequested = {};
};

// Drains what an earlier answer still brings until the line is quiet (an abort ends the drain
// but not the command), writes the command and waits from then for 13 bytes, each within the
// limit, then reads them with whatever came with them. reply is empty unless the answer is
// Received: an answer that is not an identification is never handed on.
IdentityAnswer askIdentity(CommControl& comm, const IdentityRequest& request, QByteArray& reply);
