// A Windows program that carries exactly the desktop program's resources, so that they can be
// compiled with windres and read back without building the window itself.
int main() {
    return 0;
}
