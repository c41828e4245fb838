// The discrete Fourier transform of a power-of-two length, radix 2, in place.
#pragma once
#include <complex>
#include <span>

// X[k] = sum over j of x[j] e^(-2 pi i j k / n), for n = x.size(), a power of two.
void fft(std::span<std::complex<double>> x);
