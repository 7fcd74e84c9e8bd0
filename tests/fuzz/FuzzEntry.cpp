// The libFuzzer entry of every fuzz target: the input goes to the target's own TestOneInput.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    gemrow::fuzz::TestOneInput(gemrow::fuzz::View(data, size));
    return 0;
}
