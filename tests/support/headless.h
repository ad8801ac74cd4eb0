// The headless back end every test runs on.
#pragma once

#include "platform/headless/headless_backend.h"

platform::HeadlessBackend& Headless();
