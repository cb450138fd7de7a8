/*
 * Declares the doubling function, with two spaces after int.
 */
#pragma once
int  twice(int value);
