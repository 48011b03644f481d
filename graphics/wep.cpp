// The library's exit procedure: nothing to release beyond what the run-time cleans up itself.
#include <cstdint>

extern "C" std::int16_t WEP(std::int16_t /*exit_type*/)
{
    return 1;
}
