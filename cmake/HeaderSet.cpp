// Gives a target that has nothing else to compile, such as a precompiled header, its one source.
