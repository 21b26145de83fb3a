"""The poses of the Ninja's animations."""

from kit import frames
from pictures.ninja.body import ANKLE_Y, Pose, Reach, figure
from pictures.ninja.props import (bomb, charge, dust, impact, jet, seal, spark,
                                  spinning_star, streaks, swoosh)


def _idle(step, sink):
    return Pose(hips=(108, 170 + sink), flutter=step / 3, nod=-sink / 2,
                far=Reach(40, 124 + sink, "palm", turn=20), near=Reach(112, 146 + sink),
                before=spinning_star(32, 88 + sink / 2, 30 * step))


def _fire(step, kick):
    """Both fists stay on the cannon's hub, at (75, 120), about which it sweeps."""
    return Pose(hips=(118 + kick / 2, 174), lean=kick, nod=-3, twist=0.25, squint=1,
                far=Reach(76, 111, turn=-35), near=Reach(78, 128), front_foot=(62, ANKLE_Y, 0),
                back_foot=(160, ANKLE_Y, 0), flutter=step / 3)


def _crouch(depth):
    """Sinks towards the leap as `depth` goes from 0 to 1."""
    return Pose(hips=(108 + 10 * depth, 174 + 38 * depth), lean=-6 - 24 * depth, nod=8 * depth,
                far=Reach(44 - 8 * depth, 140 + 88 * depth, "palm"), squint=depth,
                near=Reach(124 + 30 * depth, 158 + 14 * depth), flutter=depth * 2.3,
                wind=-10 * depth, behind=charge(depth))


def _dive(step):
    return Pose(hips=(104, 160 + 4 * step), lean=4 - 5 * step, nod=-12, squint=1, wind=-40,
                far=Reach(30, 72 + 14 * step), near=Reach(176, 84 + 12 * step, bend=1),
                front_foot=(84 - 6 * step, 233, -24),
                back_foot=(128 + 7 * step, 196 + 14 * step, -30),
                back_knee=1, flutter=step / 3, behind=streaks(step))


IDLE = [_idle(step, sink) for step, sink in enumerate((0, 3, 6))]
FIRE = [_fire(step, kick) for step, kick in enumerate((0, 4, 2))]

# The real bomb takes over at (0, 60) after the seventh pose; the last two follow through.
THROW = (
    Pose(nod=-8, far=Reach(46, 134, "palm"), near=Reach(104, 152, "palm"),
         before=spark(88, 146, 11)),
    Pose(nod=-10, far=Reach(48, 142), near=Reach(92, 146, "palm"), flutter=0.3,
         held=bomb(76, 132, 0.65), before=spark(64, 118, 9)),
    Pose(lean=-2, nod=-5, far=Reach(46, 146), near=Reach(90, 136, "palm"), flutter=0.6,
         held=bomb(72, 118)),
    Pose(hips=(110, 170), lean=2, far=Reach(36, 122, "palm"), near=Reach(150, 112, "palm", 1),
         front_foot=(70, 236, -12), flutter=0.9, held=bomb(150, 92)),
    Pose(hips=(112, 166), lean=8, nod=4, far=Reach(36, 98, "sign"), near=Reach(170, 76, "palm", 1),
         front_foot=(74, 214, -24), back_foot=(138, ANKLE_Y, 0), flutter=1.2, held=bomb(172, 56)),
    Pose(hips=(110, 164), lean=10, nod=6, far=Reach(38, 88, "sign"), near=Reach(170, 62, "palm", 1),
         front_foot=(72, 200, -30), back_foot=(138, ANKLE_Y, 0), squint=1, flutter=1.5,
         held=bomb(168, 40)),
    Pose(hips=(108, 168), lean=-2, twist=0.3, far=Reach(48, 134), near=Reach(130, 52, "palm", 1),
         front_foot=(56, 230, 14), squint=1, flutter=1.8, held=bomb(120, 28),
         behind=swoosh(116, 92, 64, 280, 335)),
    Pose(hips=(106, 174), lean=-12, twist=1.1, far=Reach(84, 160), near=Reach(44, 92, "palm"),
         front_foot=(54, ANKLE_Y, 0), squint=1, flutter=2.1, wind=-14,
         behind=swoosh(100, 96, 70, 225, 300)),
    Pose(hips=(106, 178), lean=-16, twist=1.5, far=Reach(148, 150), near=Reach(32, 98, "palm"),
         front_foot=(54, ANKLE_Y, 0), back_foot=(160, 234, 18), squint=1, flutter=2.4, wind=-22,
         behind=swoosh(90, 100, 76, 215, 275)),
)

SUMMON = (
    Pose(hips=(108, 176), nod=-8, squint=1, far=Reach(66, 132, "sign", turn=70),
         near=Reach(82, 136, "sign", turn=70), behind=seal(100, 104, 56, 0),
         before=spark(70, 108, 8)),
    Pose(hips=(108, 172), lean=0, squint=1, far=Reach(44, 96, "palm", turn=20), flutter=0.3,
         wind=-15, near=Reach(94, 132, "sign", turn=75), behind=seal(100, 104, 74, 15),
         before=spark(42, 70, 12)),
    Pose(hips=(108, 166), lean=3, nod=8, far=Reach(38, 76, "palm", turn=20), flutter=0.6, wind=-30,
         near=Reach(98, 128, "sign", turn=75), behind=seal(100, 100, 86, 30),
         before=spark(36, 46, 18)),
)

# Ten poses lead up to the leap, three fall, two land, and the last one springs back home.
JUMP = (
    *(_crouch(depth) for depth in (0.1, 0.25, 0.42, 0.6, 0.75, 0.87, 0.95, 1)),
    Pose(hips=(106, 176), lean=-10, nod=10, far=Reach(38, 104), near=Reach(150, 160), wind=25,
         front_foot=(74, 238, -16), back_foot=(138, 238, 16), before=dust(66)),
    Pose(hips=(102, 144), lean=0, nod=14, far=Reach(36, 52), near=Reach(150, 142), wind=55,
         front_foot=(84, 212, -30), back_foot=(122, 216, -30), back_knee=1, flutter=0.4,
         behind=streaks(5) + jet(84, 222, 36) + jet(122, 226, 33)),
    *(_dive(step) for step in range(3)),
    _crouch(1)._replace(far=Reach(52, 240), near=Reach(166, 166, "palm"), wind=-12, behind=impact(),
                        before=dust(72)),
    _crouch(0.45)._replace(wind=10, behind="", before=dust(84, 0.6)),
    Pose(hips=(112, 158), lean=-14, nod=-4, far=Reach(34, 112, "palm"),
         near=Reach(84, 126, "sign", turn=70),
         front_foot=(48, 214, -20), back_foot=(116, 220, -34), back_knee=1, wind=-20, squint=1,
         behind=streaks(7, 90) + jet(44, 224, 36, -20) + jet(112, 232, 36, -20)),
)

PICTURES = (frames("ninjaIdle", figure, IDLE) | frames("ninjaFire", figure, FIRE)
            | frames("ninjaBomb", figure, THROW) | frames("ninjaSpawn", figure, SUMMON)
            | frames("ninjaJump", figure, JUMP))
