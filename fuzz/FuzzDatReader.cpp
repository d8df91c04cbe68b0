#include "DatReader.h"
#include "FuzzHarness.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The current reader from the file's bytes on: unscramble, text, parse.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzharness::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzharness::clearStore();
    File_IO::Parse_Dat_Bytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
