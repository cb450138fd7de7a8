#pragma once

// Binds the goods catalogue's forms and services at start-up.
void registerGoods();
