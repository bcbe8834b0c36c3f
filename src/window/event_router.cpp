#include "window/event_router.h"
