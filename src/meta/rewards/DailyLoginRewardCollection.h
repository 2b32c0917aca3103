#pragma once

// The daily login rewards are the player's own catalogue; the shop and reward screens reach it here.
#include "player/handler/DailyLoginRewardCollection.h"
