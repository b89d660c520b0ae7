#pragma once
// Writes characters into a caller's buffer up to its capacity and counts all
// of them, so one pass both measures a text and, when it fits, writes it.

struct TextSink {
    char* Out = nullptr;
    int Cap = 0;
    int Len = 0;

    void Put(char c)
    {
        if (Len < Cap)
            Out[Len] = c;
        ++Len;
    }
    void Repeat(char c, int count)
    {
        for (int i = 0; i < count; ++i)
            Put(c);
    }
    // "E", the sign (always written) and at least minDigits digits.
    void PutExponent(int exp, int minDigits)
    {
        Put('E');
        Put(exp < 0 ? '-' : '+');
        const int mag = exp < 0 ? -exp : exp;
        char digits[12];
        int n = 0;
        for (int m = mag; m > 0 || n == 0; m /= 10)
            digits[n++] = static_cast<char>('0' + m % 10);
        Repeat('0', minDigits - n);
        while (n > 0)
            Put(digits[--n]);
    }
};
