// Holds the precompiled Qt headers that the executables reuse.
int main()
{
    return 0;
}
