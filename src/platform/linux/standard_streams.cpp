#include "platform/standard_streams.h"

// Linux streams carry bytes unchanged, and terminals take UTF-8.
void PrepareStandardStreams() {}
