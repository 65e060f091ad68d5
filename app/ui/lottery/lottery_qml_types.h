#pragma once

// Registers the lottery screens' C++ types under "Tivora.Lottery".
void exposeLotteryToQml();
