#pragma once

#include "story/lantern/LanternPurchaseUI.h"
