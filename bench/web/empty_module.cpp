// The floor of a page that needs its module: a program that does nothing, linked as the page's
// module is (bench/web/run.py).
int main() {
    return 0;
}
