-- The budget and assembly statuses; each enumeration value is the row ID minus 1.
INSERT INTO tb_Status (ID, descricaoStatus) VALUES (1, 'Aberto');
INSERT INTO tb_Status (ID, descricaoStatus) VALUES (2, 'Cancelado');
INSERT INTO tb_Status (ID, descricaoStatus) VALUES (3, 'Aprovado');

INSERT INTO tb_Status_Montagem (ID, descricaoStatus) VALUES (1, 'Aguardando Definição');
INSERT INTO tb_Status_Montagem (ID, descricaoStatus) VALUES (2, 'Projeto Cancelado');
INSERT INTO tb_Status_Montagem (ID, descricaoStatus) VALUES (3, 'Em Montagem');
INSERT INTO tb_Status_Montagem (ID, descricaoStatus) VALUES (4, 'Finalizado');
