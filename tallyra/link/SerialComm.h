#pragma once

// The whole module SerialComm (with the link's members of KorvCapture): port and transport,
// big-endian fields, identification, speed switch and request senders.
#include "BigEndianFields.h"
#include "Identification.h"
#include "LinkCommand.h"
#include "LinkResult.h"
#include "PortTransport.h"
#include "RequestSenders.h"
#include "SpeedSwitch.h"
