#include "core/money.h"

#include "core/number_reading.h"

Money MoneyFromUnits(long double units) {
    return Money{RoundHalfEven(units * 100)};
}
