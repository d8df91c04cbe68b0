#pragma once

#include <QtGlobal>

// The command bytes the main program sends to the instrument.
enum LinkCommand : quint8
{
    CMD_IDENTIFY = 0x45,
    CMD_GET_SERIAL_NUMBER = 0xDD,
    CMD_SET_BAUD = 0xC5,
    CMD_GET_OPTIONS = 0x25,
    CMD_QUERY_AUTOSAVE_SUPPORT = 0xD9,
    CMD_GET_DIRECTORY = 0x18,
    CMD_AUTOSAVE = 0xA7, // followed by one of the two sub-commands below
    CMD_GET_AUTOSAVE_DIRECTORY = 0x24,
    CMD_GET_AUTOSAVE_TRACE = 0x25,
    CMD_GET_TRACE = 0x21,
    CMD_GET_TRACE_16 = 0xF3,
    CMD_GET_TRACE_LEGACY = 0x11,
    CMD_GET_TRACE_LEGACY_B = 0x35,
    CMD_GET_MARKERS = 0x32,
    CMD_GET_EXTRA_SETUP_A = 0x58,
    CMD_GET_EXTRA_SETUP_B = 0x56,
    CMD_GET_STANDARD_NAME = 0x59,
    CMD_GET_STANDARD_NAME_EXT = 0xA5,
    CMD_PUT_EXTRA_SETUP_A = 0x57,
    CMD_PUT_EXTRA_SETUP_B = 0x55,
    CMD_UPLOAD_TRACE = 0x24,
    CMD_UPLOAD_TRACE_LEGACY = 0x1A,
    CMD_END_TRANSFER = 0x13,
    CMD_EXIT_REMOTE = 0xFF,
};

// The acknowledgement byte of uploads and setup puts.
inline constexpr quint8 LINK_ACK = 0xFF;
