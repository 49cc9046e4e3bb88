#include "Plan_vue.h"
