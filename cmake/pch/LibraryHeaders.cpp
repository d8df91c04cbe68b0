// Holds the precompiled Qt headers that the static libraries reuse.
