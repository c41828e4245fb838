/* The floor of a process's start-up: a C program that does nothing, built as the program is. */
int main(void) {
    return 0;
}
