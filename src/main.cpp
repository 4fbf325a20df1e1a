// Program entry only: start-up lives in app/ once it exists.
int main() { return 0; }
