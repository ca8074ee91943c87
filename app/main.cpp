#include "core/uAplicacao.h"
#include "core/uInicializacao.h"

int main(int argc, char **argv)
{
    TAplicacao app(argc, argv);
    return ExecutarPrograma();
}
