/*
 * Conteudo is split again on every call, so "a,,b" counts 3 items and item 2 is empty.
 */
#include "core/uCaractereDelimitador.h"

QString TCaracterDelimitado::Posicao(int ItemID) const
{
    if (ItemID < 1 || Conteudo.isEmpty())
        return QString();
    return Conteudo.split(Delimitador).value(ItemID - 1);
}

int TCaracterDelimitado::Qtde() const
{
    return Conteudo.isEmpty() ? 0 : int(Conteudo.count(Delimitador)) + 1;
}
