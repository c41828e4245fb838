/* Segments of 128 bits, two at a time in one complex FFT, each folded in half (only the even
   bins are read), a radix-2 FFT on separate real and imaginary arrays. */
#include "lean_density.h"

#include <math.h>

#define MOST 128 /* points of the folded FFT: half of a level code's 256 entries */

/* Levels 0 and 1 become -1 and +1; impulse symbols pass unchanged. */
static double value(const short *code, size_t at, int per_bit) {
    return per_bit == 2 ? (code[at] == 1 ? 1.0 : -1.0) : (double)code[at];
}

/* Transforms in place, without scaling; n must be a power of two, and wr and wi must hold the n/2
   factors exp(-2*pi*i*k/n). */
static void fft(double *re, double *im, size_t n, const double *wr, const double *wi) {
    /* j runs through the bit-reversed indices, and i < j swaps each pair once: with n = 8, entries
       1 and 4 change places at i = 1, not again at i = 4. */
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j |= bit;
        if (i < j) {
            double t = re[i];
            re[i] = re[j];
            re[j] = t;
            t = im[i];
            im[i] = im[j];
            im[j] = t;
        }
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        size_t step = n / len, h = len / 2;
        for (size_t start = 0; start < n; start += len)
            for (size_t k = 0; k < h; ++k) {
                size_t a = start + k, b = a + h;
                double cr = wr[k * step], ci = wi[k * step];
                double br = re[b] * cr - im[b] * ci, bi = re[b] * ci + im[b] * cr;
                re[b] = re[a] - br;
                im[b] = im[a] - bi;
                re[a] += br;
                im[a] += bi;
            }
    }
}

static double sinc(double x) {
    const double pi = 3.14159265358979323846;
    return x == 0 ? 1 : sin(pi * x) / (pi * x);
}

void lean_density(const short *code, size_t count, int per_bit, double *out) {
    const double pi = 3.14159265358979323846;
    /* Entries past the last whole segment are dropped: 300 of a level code make one segment of
       256. */
    size_t n = (size_t)128 * per_bit, h = n / 2, segments = count / n;
    double re[MOST], im[MOST], wr[MOST / 2], wi[MOST / 2], power[MOST] = {0};
    for (int m = 0; m <= 128; ++m) out[m] = 0;
    if (segments == 0) return;
    for (size_t k = 0; k < h / 2; ++k) {
        double angle = -2 * pi * (double)k / (double)h;
        wr[k] = cos(angle);
        wi[k] = sin(angle);
    }
    for (size_t s = 0; s < segments; s += 2) {
        const short *a = code + s * n, *b = a + n;
        int pair = s + 1 < segments;
        for (size_t j = 0; j < h; ++j) {
            /* At even bins the factor is the same at j and j + h, so the halves can be added
               first. */
            re[j] = value(a, j, per_bit) + value(a, j + h, per_bit);
            im[j] = pair ? value(b, j, per_bit) + value(b, j + h, per_bit) : 0.0;
        }
        fft(re, im, h, wr, wi);
        for (size_t k = 0; k < h; ++k) {
            /* Two real segments share one transform; averaging the squared sizes at k and h - k
               gives the sum of their powers, and an absent partner adds nothing. */
            size_t c = (h - k) % h;
            power[k] += (re[k] * re[k] + im[k] * im[k] + (re[c] * re[c] + im[c] * im[c])) / 2;
        }
    }
    for (int m = 0; m <= 128; ++m) {
        double f = m / 64.0;
        double pulse = per_bit == 2 ? sinc(f / 2) * sinc(f / 2) / 4 : sinc(f) * sinc(f);
        /* The spectrum repeats every h bins: with h = 64, m = 70 reads bin 6. */
        out[m] = power[(size_t)m % h] / (double)segments * pulse / 128.0;
    }
}
