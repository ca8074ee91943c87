#pragma once

// What the photo and drawing panels of the budget editor share: the file filters, the captions
// and the row checks of their grids.

#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

extern const QString TituloInclusaoAnexo; // "Documentos Digitalizados"
extern const QString FalhaInclusaoAnexo;
extern const QString FiltroImagensAnexo;
extern const QString FiltroDesenhosAnexo;

// "Para editar a descrição, ..." and the grid's own second line.
QLabel *DicaAnexos(QWidget *Pai, const QString &SegundaLinha);
QPushButton *BotaoAnexos(QWidget *Pai, const char *Nome, const QString &Texto, int Imagem);
// No selected row: "Defina um registro." told, true.
bool SemSelecaoAnexo(const QTableWidget *Grade);
