INSERT INTO tb_Estado_Civil (estadoCivil) VALUES ('SOLTEIRO(A)');
INSERT INTO tb_Estado_Civil (estadoCivil) VALUES ('CASADO(A)');
INSERT INTO tb_Estado_Civil (estadoCivil) VALUES ('UNIÃO ESTÁVEL');
INSERT INTO tb_Estado_Civil (estadoCivil) VALUES ('SEPARADO(A)');
INSERT INTO tb_Estado_Civil (estadoCivil) VALUES ('DIVORCIADO(A)');
INSERT INTO tb_Estado_Civil (estadoCivil) VALUES ('VIÚVO(A)');
